"""Things registered by name by the modules of a package: job kinds, vehicle and target
templates, collectibles, site drawings. Every module of the package is imported the first time
the registry is read, so a new module is found without being listed anywhere."""
import importlib
import pkgutil


class Registry:
    def __init__(self, package, what, skip=()):
        self.package = package  # the package's dotted name, whose modules register
        self.what = what        # what is registered, for messages ("job kinds")
        self.skip = set(skip)   # modules of the package that register nothing
        self.items = {}
        self.loaded = False

    def add(self, name, item):
        if name in self.items:
            raise ValueError(f"two {self.what} are called {name}")
        self.items[name] = item
        return item

    def named(self, name):
        """A decorator registering the function under `name`."""
        return lambda fn: self.add(name, fn)

    def all(self):
        if not self.loaded:
            self.loaded = True
            for m in pkgutil.iter_modules(importlib.import_module(self.package).__path__):
                if m.name not in self.skip:
                    importlib.import_module(f"{self.package}.{m.name}")
        return self.items

    def get(self, name):
        items = self.all()
        if name not in items:
            raise KeyError(f"no {self.what[:-1] if self.what.endswith('s') else self.what} called {name!r} "
                           f"(known: {', '.join(sorted(items))})")
        return items[name]
