// Compiled by the include-root checks with one library's include path and one header.
#include QUOBEL_PROBE_HEADER

int main() { return 0; }
