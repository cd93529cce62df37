/* An editor's view of the library: one call turns a shader and its libraries into Unity ShaderLab. */
#include <ZIRACompiler/ZIRACompiler.h>
#include <stdio.h>
#include <stdlib.h>

static void ReadFile(const char* path, char* text, size_t size) {
    FILE* file = fopen(path, "rb");
    /* A file that does not open counts as a full buffer, so one test below catches both failures. */
    const size_t length = file ? fread(text, 1, size, file) : size;
    if (file)
        fclose(file);
    /* A full buffer leaves no room for the terminator and may hide a longer file. With 65536
       bytes, the longest text accepted is 65535. */
    if (length == size) {
        fprintf(stderr, "Cannot read all of %s\n", path);
        exit(EXIT_FAILURE);
    }
    text[length] = '\0';
}

int main(void) {
    /* Static storage keeps these 135168 bytes off the stack. */
    static char shader[1 << 16], library[1 << 16], log[1 << 12];
    ReadFile(SHADER_DIR "/Toon.zira", shader, sizeof shader);
    ReadFile(SHADER_DIR "/ToonShading.ziralib", library, sizeof library);

    const char* libSources[] = {library};
    const char* libNames[] = {"ToonShading.ziralib"};
    int32_t logLength = 0, logWritten = 0;
    bool succeeded = false;
    const char* shaderLab = CompileZIRA2Lab(shader, "Toon.zira", libSources, libNames, 1, log, sizeof log, &logLength,
                                            &logWritten, &succeeded);
    if (!succeeded) {
        /* Zero written is taken to mean that the messages were too long for the 4096-byte log. */
        fputs(logWritten ? log : "The messages do not fit the log buffer.\n", stderr);
        return EXIT_FAILURE;
    }
    fputs(shaderLab, stdout);
    return EXIT_SUCCESS;
}
