// A library of one thread-local block, the size of a small heap block, for `tls_probe`.

namespace {
thread_local char block[40];
}

extern "C" [[gnu::visibility("default")]] char* Block() {
    return block;
}
