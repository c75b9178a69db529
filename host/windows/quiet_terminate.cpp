// What std::terminate does here: abort quietly. libstdc++'s default handler,
// __gnu_cxx::__verbose_terminate_handler, prints the exception's demangled
// type to stderr, which a game has no use for, and brings in the demangler
// (about 46 KB). Defining the handler under its own name keeps the library's
// version, and all it pulls in, out of the link. Nothing reaches it in
// practice: no exception leaves the plug-in's code.
#include <cstdlib>

namespace __gnu_cxx {
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name libstdc++ calls
[[noreturn]] void __verbose_terminate_handler() {
    std::abort();
}
}  // namespace __gnu_cxx
