-- The house ads, which show the app's own activities.

for name, source in pairs {
  drums = "drum", colouring = "artist-palette", guitar = "guitar",
  animals = "cow", dressup = "dress", saxophone = "saxophone",
} do
  picture { name = "ads/" .. name, icon = source, size = 320 }
end

picture { name = "ads/piano", size = 320, svg = {
  slab(4, 56, 312, 208, "red", { radius = 36 }),
  each(3, function(i) return path(starPath(80 + i * 40, 94, 15, 7, 5), "yellow") end),
  rect(24, 120, 272, 114, "ink", { rx = 14 }),
  each(7, function(i)
    return { rect(i * 38 - 9, 125, 34, 104, "white", { rx = 9 }), circle(i * 38 + 8, 210, 10, bright(i)) }
  end),
  each({ 1, 2, 4, 5, 6 }, function(key) return rect(key * 38 + 16, 122, 22, 60, "ink", { rx = 7 }) end),
} }

picture { name = "ads/gift", icon = "wrapped-gift", size = 110 }
picture { name = "ads/disc", size = 440, svg = circle(220, 220, 218, "white") }

-- Light that fades outwards, so that it has no edge at any size.
picture { name = "ads/rays", size = 800, scale = 1, svg = {
  clipped(
    each(12, function(i) return path("M400 400 L346 0 H454 Z", "white", { transform = ("rotate(%d 400 400)"):format(i * 30) }) end),
    circle(400, 400, 400, radial("white", { "white", 0.7, at = 0.5 }, { "white", 0 }))),
} }
