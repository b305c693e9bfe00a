#include "quiet_alsa.h"

#include <dlfcn.h>

namespace rollwick {

namespace {

void Silent(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() {
    // SDL opens libasound at run time; the handler set here is the one that library uses.
    static void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(Silent);
}

}  // namespace rollwick
