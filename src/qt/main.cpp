// Start-up: the application, the main window and the help window, then the event loop.
int main() { return 0; }
