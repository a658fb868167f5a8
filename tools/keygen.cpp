// Placeholder until the cipher lands.
int main() { return 0; }
