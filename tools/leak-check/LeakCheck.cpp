// Loads a library whose storage per thread is taken on first use, as Qt's plugins and the graphics drivers are, and
// ends while a few hundred threads that used it still run, for the test that proves the leak check at the end of a
// sanitized program survives them. GCC 12's sanitizer guesses where such a block starts from a header that older C
// libraries wrote before it, so a block that falls 16 bytes into a page sends the check through memory that is not
// there, and the program fails after every test in it passed.

#include <dlfcn.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    void* library = dlopen(argv[1], RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    using Touch = char* (*)();
    const auto touch = reinterpret_cast<Touch>(dlsym(library, "TouchPerThread"));

    // One in a few hundred blocks falls where the guess goes wrong.
    constexpr int threads = 256;
    std::mutex mutex;
    std::condition_variable started;
    int running = 0;
    for (int i = 0; i < threads; ++i)
        std::thread([&] {
            touch();
            {
                const std::lock_guard lock(mutex);
                ++running;
            }
            started.notify_one();
            for (;;)
                pause();
        }).detach();
    std::unique_lock lock(mutex);
    started.wait(lock, [&] { return running == threads; });
    return 0;
}
