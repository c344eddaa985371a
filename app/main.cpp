// corvenna: the game executable. Runs the frame loop in a window, or headless at a fixed step.
int main(int argc, char** argv) { return 0; }
