// What every program of the sanitizer build asks of AddressSanitizer and its leak scan, unless ASAN_OPTIONS says
// otherwise.

// The runtime watches `__tls_get_addr` to learn where each thread's block of a loaded library's thread-local variables
// lies, for the leak scan to read. With this C library it cannot tell where such a block lies and records none, unless
// the block's address happens to lie 16 bytes past a page's start (a heap block of the right size does, now and then):
// it then takes the heap's own record before the block for a start and a size, and the scan, reading from there,
// crashes at the process's end ("Tracer caught signal 11"). The drawing tests met it now and then through the
// software renderer's compiler, a few in every run. The scan loses nothing without the watch: the C library takes these
// blocks from the heap, from its loader, and the scan counts everything that the loader took as reached, and reads it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
