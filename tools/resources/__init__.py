"""Builds the resource tree: draws its pictures, lists it for rcc and writes its index, "R.h"."""
