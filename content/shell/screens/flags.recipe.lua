-- Round flags for the language screen.

local function flag(name, body)
  picture { name = "flags/" .. name, view = { -54, -54, 108, 108 }, size = 92, svg = {
    circle(0, 0, 53, "white"), clipped(circle(0, 0, 47), { body, ellipse(-8, -34, 30, 13, "white", { opacity = 0.22 }) }),
    circle(0, 0, 47, "none", pen("ink", 2, { opacity = 0.18 })),
  } }
end

local function columns(colours) return each(colours, function(colour, i) return rect(-80 + i * 32, -50, 33, 100, colour) end) end
local function rows(colours) return place(0, 0, columns(colours), { rotate = 90 }) end

local red, navy, gold, green = "#e8394a", "#27479e", "#ffcf2e", "#1fa25a"
local saltire, cross = "M-50-50L50 50M50-50L-50 50", "M0-50V50M-50 0H50"

flag("britain", { rect(-50, -50, 100, 100, navy), stroke(saltire, "white", 17), stroke(saltire, red, 6), stroke(cross, "white", 27), stroke(cross, red, 16) })
flag("spain", { rect(-50, -50, 100, 100, red), rect(-50, -24, 100, 48, gold), path("M-27-9H-9V6Q-18 18-27 6Z", red), rect(-25, -16, 14, 5, red, { rx = 2 }) })
flag("france", columns { navy, "white", red })
flag("germany", rows { "#2b2b33", red, gold })
flag("italy", columns { green, "white", red })
flag("portugal", { rect(-50, -50, 100, 100, red), rect(-50, -50, 38, 100, green), circle(-12, 0, 19, gold), path("M-21-10H-3V5Q-12 17-21 5Z", "white", pen(red, 4)) })
flag("netherlands", rows { red, "white", navy })
flag("sweden", { rect(-50, -50, 100, 100, "#2678c8"), stroke("M-12-50V50M-50 0H50", gold, 18) })
