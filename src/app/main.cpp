#include <cstdio>
int main() { std::puts("quillora-qr"); return 0; }
