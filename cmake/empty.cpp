// Keeps a library without sources valid.
