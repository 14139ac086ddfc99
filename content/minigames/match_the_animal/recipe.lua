-- Round tiles with a peep-hole, which opens to twice its size.

pack "MiniGame_Pack_3"

local function around(count, body)
  return each(count, function(i) return place(0, 0, body(i), { rotate = i * 360 / count }) end)
end

for row, colour in pairs { top = "purple", bottom = "orange" } do
  picture { name = "pairs/" .. row, view = { -124, -124, 248, 252 }, origin = { 0, 0 }, svg = {
    blurred(2, circle(0, 6, 116, "ink", { opacity = 0.3 })),
    circle(0, 0, 117, "white"), circle(0, 0, 111, darker(colour)),
    clipped(circle(0, 0, 111), circle(0, -8, 111, vertical(lighter(colour, 0.2), colour))),
    around(10, function(i)
      return i % 2 == 0 and path(starPath(0, -87, 10, 5), "white", pen("white", 3, { opacity = 0.85 }))
        or circle(0, -87, 5, lighter(colour, 0.6))
    end),
  } }
end

-- Both are drawn at the size of the open hole.
picture { name = "pairs/hole", size = 212, svg = circle(106, 106, 103, radial("#fffdf5", "#ffefc9")) }
picture { name = "pairs/rim", size = 212, svg = {
  circle(106, 106, 98, "none", pen("ink", 5, { opacity = 0.12 })), circle(106, 106, 102, "none", pen("white", 7)),
} }
