"""Drives the virtual board in QEMU as a person would. Start with Machine."""
