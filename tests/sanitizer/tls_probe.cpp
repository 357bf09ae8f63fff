// tls_probe LIBRARY: the leak scan must read the threads of a process whose loaded library keeps a thread-local block
// 16 bytes past a page's start, as the heap puts one now and then. New threads take blocks of the library until one
// lies there, and that thread stays while a scan runs: the scan must find a planted leak rather than crash.

#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

std::mutex mutex;
std::condition_variable changed;
enum class Block { Unknown, Elsewhere, There } taken;
bool done = false;

// Takes the thread's block and tells where it lies; a thread whose block lies there waits until the end.
void Take(char* (*block)()) {
    const bool there = (reinterpret_cast<std::uintptr_t>(block()) & 4095) == 16;
    std::unique_lock lock(mutex);
    taken = there ? Block::There : Block::Elsewhere;
    changed.notify_all();
    if (there) changed.wait(lock, [] { return done; });
}

// Only a scrambled copy of the lost memory's address is kept, so the scan must report it.
volatile std::uintptr_t hidden;
constexpr std::uintptr_t kScramble = 0x5a5a5a5a5a5a5a5a;

[[gnu::noinline]] void Lose() {
    hidden = reinterpret_cast<std::uintptr_t>(std::malloc(100)) ^ kScramble;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    void* library = dlopen(argv[1], RTLD_NOW);
    auto* block = library ? reinterpret_cast<char* (*)()>(dlsym(library, "Block")) : nullptr;
    if (!block) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }

    std::thread holder;
    for (int tries = 0; tries < 100000 && !holder.joinable(); ++tries) {
        std::unique_lock lock(mutex);
        taken = Block::Unknown;
        std::thread thread(Take, block);
        changed.wait(lock, [] { return taken != Block::Unknown; });
        lock.unlock();
        if (taken == Block::There)
            holder = std::move(thread);
        else
            thread.join();
    }
    if (!holder.joinable()) {
        // Where the blocks land is the allocator's doing: with none in the slot there is nothing to check here.
        std::fprintf(stderr, "no thread's block lay 16 bytes past a page's start\n");
        return 77;
    }

    Lose();
    const bool reported = __lsan_do_recoverable_leak_check() != 0;
    std::free(reinterpret_cast<void*>(hidden ^ kScramble));
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    changed.notify_all();
    holder.join();
    if (!reported) std::fprintf(stderr, "the leak scan did not report the lost block\n");
    return reported ? 0 : 1;
}
