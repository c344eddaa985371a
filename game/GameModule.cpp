// Anchor of the game library; scene builders register themselves from their own files.
