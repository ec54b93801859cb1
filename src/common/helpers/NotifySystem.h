// The priority-ordered notification board. The scene state empties it each
// time the game scene is entered (init); lists of ids marked internal survive
// cleanup.
//
// Class name: NotifySystem, with `notifySystem` as the alias the client uses
// (`notifySystem::postNotify(...)`); one board for the application, so every
// operation is a class operation.
//
// Entries are {function, object, priority}. A function is a handle made by
// makeFunction: the board tells functions apart by that handle, so listening
// the same handle twice to one id adds it once. The object is held weakly:
// once it has gone, its entries are skipped and dropped (an entry listened
// without an object always runs). postNotify calls the entries by priority,
// highest first, ties in the order they were added; listening and removing
// during a post affects the next post only. Game thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NotifySystem {
public:
    NotifySystem() = delete;

    using Args = std::vector<std::any>;
    using Handler = std::function<void(const std::shared_ptr<void>& object, const Args& args)>;
    using Function = std::shared_ptr<const Handler>;

    static Function makeFunction(Handler handler);

    // Empties both the lists and the set of internal ids.
    static void init();
    // Marks the id internal, so cleanup keeps its listeners.
    static void registerInternalNotify(std::string_view id);
    // Adds {fn, object, priority} unless fn is already listed for the id.
    static void listenNotify(std::string_view id, std::weak_ptr<void> object, Function fn, int priority = 0);
    static void listenNotify(std::string_view id, Function fn, int priority = 0);
    // Calls every entry of the id with its object and the arguments; logs
    // "notifySystem nobody listens <id>" when the id has no list.
    static void postNotify(std::string_view id, const Args& args = {});
    // Removes the first entry of the id whose function is fn.
    static void removelisten(std::string_view id, const Function& fn);
    // Drops the lists of every id that is not internal.
    static void cleanup();

    // The number of entries listed for the id.
    static std::size_t listenerCount(std::string_view id);
    static bool hasList(std::string_view id);
};

using notifySystem = NotifySystem;
