-- The house ads, which show the app's own activities.

for name, source in pairs {
  drums = "drum", piano = "musical-keyboard", colouring = "artist-palette", guitar = "guitar",
  animals = "cow", dressup = "dress", saxophone = "saxophone",
} do
  picture { name = "ads/" .. name, icon = source, size = 320 }
end

picture { name = "ads/gift", icon = "wrapped-gift", size = 110 }
picture { name = "ads/disc", size = 440, svg = circle(220, 220, 218, "white") }

-- Light that fades outwards, so that it has no edge at any size.
picture { name = "ads/rays", size = 800, scale = 1, svg = {
  clipped(
    each(12, function(i) return path("M400 400 L346 0 H454 Z", "white", { transform = ("rotate(%d 400 400)"):format(i * 30) }) end),
    circle(400, 400, 400, radial("white", { "white", 0.7, at = 0.5 }, { "white", 0 }))),
} }
