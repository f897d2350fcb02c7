"""The development tools' scenes: the language editor (language_editor.py), each with a
`write_all()`. They are reached only by name (`wheelwise --scene NAME`), never from the play
flow, and are not installed with the game."""
import importlib
import pkgutil


def write_all():
    for m in sorted(pkgutil.iter_modules(__path__), key=lambda m: m.name):
        module = importlib.import_module(f"{__name__}.{m.name}")
        if hasattr(module, "write_all"):
            module.write_all()
