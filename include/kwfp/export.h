#pragma once

// KWFP_API marks what the library exports. KWFP_BUILDING is defined while the library itself is compiled, and
// KWFP_EMBEDDED by a module that compiles one of its classes in for private use.
#if defined(KWFP_EMBEDDED)
#define KWFP_API
#elif !defined(_WIN32)
#define KWFP_API __attribute__((visibility("default")))
#elif defined(KWFP_BUILDING)
#define KWFP_API __declspec(dllexport)
#else
#define KWFP_API __declspec(dllimport)
#endif
