// The native layer's services that deliver events (socket, HTTP, console)
// register a poller here; the frame loop calls pollAll() once per frame, so
// every completion runs on the game thread inside that call.
#pragma once

#include <functional>

namespace native {

using Poller = std::function<void()>;

// Registers a poller; the returned id removes it again.
int addPoller(Poller poller);
void removePoller(int id);

// Runs every registered poller once, in registration order.
void pollAll();

}  // namespace native
