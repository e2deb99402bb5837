#pragma once

// The standard coroutine names, wherever the standard library ships them. A
// library that has only the Coroutines TS's <experimental/coroutine> (the
// libc++ of Debian's Emscripten) gets its names brought into std; its
// compiler takes the TS's traits in C++20 mode and warns that they are old
// (the web build turns that one warning off).
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {  // NOLINT(cert-dcl58-cpp): names the library lacks, nothing new
using experimental::coroutine_handle;
using experimental::coroutine_traits;
using experimental::noop_coroutine;
using experimental::suspend_always;
using experimental::suspend_never;
}  // namespace std
#endif
