#pragma once

// What the next response belongs to. Commands store one of these before they send, the response
// handling reads and resets it. The register can hold a value outside them (the fuzzer stores
// any integer); such a value makes every parameter and monitor response count as unrequested.

namespace ambrel {

enum class PendingOperation : int {
    Idle = 0,        // parameter and monitor responses are ignored
    Read = 1,        // a read response is shown, then the operation ends
    Write = 2,       // an acknowledgement is reported
    FlashRead = 3,   // a read response is shown and the next block of the chain is requested
    FlashWrite = 4,  // an acknowledgement moves the write chain on
};

}  // namespace ambrel
