#pragma once

/* ZIRA_API marks the public interface; every other symbol of the library is hidden. */
#if defined(_WIN32) && defined(ZIRA_BUILDING_LIBRARY)
#define ZIRA_API __declspec(dllexport)
#elif defined(_WIN32)
#define ZIRA_API __declspec(dllimport)
#else
#define ZIRA_API __attribute__((visibility("default")))
#endif
