// Program entry. Replaced by the application shell.
int main() { return 0; }
