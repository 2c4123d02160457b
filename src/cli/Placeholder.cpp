// command-line commands
