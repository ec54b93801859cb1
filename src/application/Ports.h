// The assembly's installation of every port (docs/layering.md): the one
// production implementation of each. The application's start-up runs it
// before anything else; running it again changes nothing.
#pragma once

namespace assembly {

void installPorts();

}  // namespace assembly
