// The session as the page sees it: one object, every call returns its effects as JSON text.
#include <emscripten/bind.h>

#include <cstdint>
#include <string>
#include <vector>

#include "web/core/WebSession.h"

using ambrel::web::WebSession;

namespace {

// Bytes from a JavaScript array of numbers, each 0 to 255, kept byte for byte.
std::string bytesOf(const emscripten::val& array) {
    // The string is built from the vector's range, so zero bytes are kept and its length is the
    // array's length.
    const std::vector<std::uint8_t> bytes = emscripten::vecFromJSArray<std::uint8_t>(array);
    return std::string(bytes.begin(), bytes.end());
}

// This is bound as a method: the Session object comes as the first argument, so the page calls
// session.receive(array) with an array of numbers.
std::string receive(WebSession& session, const emscripten::val& bytes) {
    return session.receive(bytesOf(bytes));
}

// The file name comes as a JavaScript string and the file's bytes come as an array of numbers.
std::string load(WebSession& session, const std::string& name, const emscripten::val& bytes) {
    return session.load(name, bytesOf(bytes));
}

}  // namespace

// These bindings are registered when the module loads. "fields" is a class function, callable on
// Session without an instance. Every other entry needs a session made through the bound default
// constructor.
EMSCRIPTEN_BINDINGS(ambrel_core) {
    emscripten::class_<WebSession>("Session")
        .constructor<>()
        .class_function("fields", &WebSession::fieldsJson)
        .function("start", &WebSession::start)
        .function("connect", &WebSession::connect)
        .function("connectFailed", &WebSession::connectFailed)
        .function("close", &WebSession::close)
        .function("command", &WebSession::command)
        .function("scanTick", &WebSession::scanTick)
        .function("speedChosen", &WebSession::speedChosen)
        .function("monitorTick", &WebSession::monitorTick)
        .function("tabChanged", &WebSession::tabChanged)
        .function("receive", &receive)
        .function("silenceElapsed", &WebSession::silenceElapsed)
        .function("portLost", &WebSession::portLost)
        .function("setShown", &WebSession::setShown)
        .function("restore", &WebSession::restore)
        .function("save", &WebSession::save)
        .function("load", &load)
        .function("fieldHelp", &WebSession::fieldHelp)
        .function("find", &WebSession::find)
        .function("statusText", &WebSession::statusText);
}
