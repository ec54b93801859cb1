// Prints every row of the message catalogue, one a line:
//
//   <system> <sub> <to_server|to_client> <form> <wire types>
//
// in ascending system id, then sub id, the row to the server first. The
// format is described in docs/protocol.md ("Catalogue dump").
#include <cstdio>

#include "gamecore/protocol/ProtocolFuncMap.h"
#include "gamecore/protocol/ProtocolLoader.h"

int main() {
    loadAllProtocols();
    for (const std::string& line : catalogueDumpLines()) std::printf("%s\n", line.c_str());
    return 0;
}
