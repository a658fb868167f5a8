// Entry point of the game; the engine owner replaces this with the real start-up.
int main() { return 0; }
