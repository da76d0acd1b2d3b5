// Keeps the fixture library non-empty while it grows.
