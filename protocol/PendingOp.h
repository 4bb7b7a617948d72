#pragma once

// What the next response belongs to. The register is a plain signed integer: commands store one
// of these values before they send, the response handling reads and resets it, and a value outside
// them makes every parameter and monitor response count as unrequested.

namespace ambrel {

enum PendingOpValue : int {
    OpIdle = 0,        // parameter and monitor responses are ignored
    OpRead = 1,        // a read response is shown, then the operation ends
    OpWrite = 2,       // an acknowledgement is reported
    OpFlashRead = 3,   // a read response is shown and the next block of the chain is requested
    OpFlashWrite = 4,  // an acknowledgement moves the write chain on
};

using PendingOp = int;

}  // namespace ambrel
