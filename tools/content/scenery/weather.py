"""Rain and snow: the effect objects the level puts under its camera (CameraWeather switches
them on for a shower, stops their emission at its end, and switches them off once the last
drops have fallen). Both are one particle emitter over a box wider than any screen, above the
view: rain as short slanted streaks (a quad each) with its sound, snow as slow drifting flakes
(round, so fewer of them: a flake costs the software renderer what ten drops do; see
bench/weather_frame.cpp). Neither collides with anything: it only falls past."""
from . import register
from ..scene import obj

# The camera's view is 14 units high (orthographicSize 7) and up to about 32 wide (a 20:9
# phone); the box is wider so a camera moving with the vehicle still has drops all over.
SPAWN = [48, 1]
TOP = 8.5  # above the camera's centre: just over the top of the view


@register("Rain")
def rain():
    return obj("Rain", [
        {"class": "ParticleEmitter", "sortingLayer": "Foreground", "orderInLayer": 60, "playOnEnable": True,
         "rate": 170, "maxParticles": 320, "lifetimeMin": 1.0, "lifetimeMax": 1.2, "speedMin": 16, "speedMax": 20,
         "direction": -100, "spread": 4, "spawnBox": SPAWN, "gravityScale": 0.3, "startSize": 0.07,
         "endSize": 0.06, "streak": 0.035, "startColor": "#d8f0ffcc", "endColor": "#a8d8ff99"},
        {"class": "AudioSource", "clip": "Audio/Scenery/rain.ogg", "loop": True, "playOnAwake": True, "volume": 0.35},
    ], position=[0, TOP, 0], active=False)


@register("Snow")
def snow():
    return obj("Snow", [
        {"class": "ParticleEmitter", "sortingLayer": "Foreground", "orderInLayer": 60, "playOnEnable": True,
         "rate": 18, "maxParticles": 150, "lifetimeMin": 6, "lifetimeMax": 7, "speedMin": 1.6, "speedMax": 2.4,
         "direction": -90, "spread": 50, "spawnBox": SPAWN, "gravityScale": 0.01, "damping": 0.05,
         "startSize": 0.18, "endSize": 0.14, "startColor": "#ffffff", "endColor": "#ffffffaa"},
    ], position=[0, TOP, 0], active=False)
