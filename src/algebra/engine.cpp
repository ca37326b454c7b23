/*
 * Loads the algebra module in the background and shares the outcome through one Loader.
 * PreloadEngine() starts load() on its own thread; TheEngine() makes sure of that start and then
 * blocks on the shared future, which carries the engine pointer and the loader's fault text. A
 * replacement file counts only if UseEngineModule() names it before that start.
 */
#include "algebra/engine.h"

#include "core/modulefile.h"

#include <dlfcn.h>

#include <atomic>
#include <future>
#include <mutex>

namespace quadrivo::algebra {

namespace {

struct Loaded {
    const Engine *engine = nullptr;
    std::string fault;
};

struct Loader {
    std::once_flag once;
    std::string file;
    std::shared_future<Loaded> result;
    std::atomic<bool> started{false}, settled{false};
};

Loader &loader()
{
    static Loader instance;
    return instance;
}

// RTLD_NOW resolves the module's functions here, so a missing one becomes a fault instead of
// failing at a later call.
Loaded load(const std::string &file)
{
    Loaded loaded;
    // Kept for the rest of the run: the module is never unloaded.
    void *module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        loaded.fault = dlerror();
    } else if (auto *entry = reinterpret_cast<const Engine *(*)()>(dlsym(module, EngineEntry))) {
        loaded.engine = entry();
    } else {
        loaded.fault = file + ": " + EngineEntry + " is missing";
    }
    loader().settled = true;
    return loaded;
}

} // namespace

void PreloadEngine()
{
    Loader &l = loader();
    std::call_once(l.once, [&l] {
        const std::string file = l.file.empty() ? ModuleFile("quadrivo-algebra") : l.file;
        l.result = std::async(std::launch::async, load, file).share();
        // Set only after result is stored, so AwaitEngine() never waits on an empty future.
        l.started = true;
    });
}

void AwaitEngine()
{
    if (loader().started)
        loader().result.wait();
}

const Engine *TheEngine()
{
    PreloadEngine();
    return loader().result.get().engine;
}

bool EngineSettled()
{
    return loader().settled;
}

std::string EngineFault()
{
    return EngineSettled() ? loader().result.get().fault : std::string();
}

bool UseEngineModule(std::string file)
{
    if (loader().started)
        return false;
    loader().file = std::move(file);
    return true;
}

} // namespace quadrivo::algebra
