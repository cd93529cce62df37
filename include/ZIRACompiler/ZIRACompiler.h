#pragma once

/* The flat interface: ZIRA in, Unity ShaderLab out. This header serves C and C++. */

#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#include "Export.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Compiles a ZIRA shader into a ShaderLab document.
 *
 * source, shaderName    The shader, and the name that messages call it by. An empty source fails at once and leaves
 *                       logBuf, logLength and logWritten untouched.
 * libSources, libNames  libCount library texts and the names that messages call them by; not read when libCount is 0
 *                       or less. A shader includes a library by the name declared inside its text.
 * logBuf, logBufSize    Receives "Success!!" or the reasons for the failure, if the message fits whole. May be null.
 * logLength             Receives the message's length plus one, if the message was written. May be null.
 * logWritten            Receives 1 if the message was written, otherwise 0. May be null.
 * succeeded             Receives whether the result is a document. May be null.
 *
 * Returns the document, or the empty text on any failure; never null. The text belongs to the library and stays valid
 * until the same thread calls this function again or ends.
 *
 * Any number of threads may call at once. No exception leaves the call.
 */
ZIRA_API const char* CompileZIRA2Lab(const char* source, const char* shaderName, const char* const* libSources,
                                     const char* const* libNames, int32_t libCount, char* logBuf, int32_t logBufSize,
                                     int32_t* logLength, int32_t* logWritten, bool* succeeded);

#ifdef __cplusplus
}
#endif
