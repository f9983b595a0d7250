// Linked with one subsystem's whole library and the libraries below it: the link fails when
// the subsystem calls into one above it.
int main() { return 0; }
