"""The catalogue's chapters, one module each, in playing order (see catalog.py)."""
