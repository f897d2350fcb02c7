"""The front end: one module per menu scene or template (splash, title, job board, pause menu,
screen fade) and the menus' animations, each with a `write_all()`; common.py holds what they
are built from."""
import importlib
import pkgutil


def write_all():
    for m in sorted(pkgutil.iter_modules(__path__), key=lambda m: m.name):
        module = importlib.import_module(f"{__name__}.{m.name}")
        if hasattr(module, "write_all"):
            module.write_all()
