-- What flies about: white particles to be tinted, balloons, and the moving parts of backdrops.

local particles = {
  star = path(starPath(0, 2, 27, 14), "white", pen("white", 6)),
  sparkle = path("M0-31Q4-4 31 0Q4 4 0 31Q-4 4-31 0Q-4-4 0-31Z", "white"),
  dot = circle(0, 0, 30, "white"),
  ring = circle(0, 0, 27, "none", pen("white", 6)),
  confetti = path("M-14-28Q2-24 14-28Q8-14 14 0T14 28Q0 24-14 28Q-8 14-14 0T-14-28Z", "white", pen("white", 3)),
  heart = path("M0 27C-46-2-24-42 0-16C24-42 46-2 0 27Z", "white", pen("white", 3)),
  note1 = { place(-9, 18, ellipse(0, 0, 14, 10.5, "white"), { rotate = -20 }), stroke("M1.5 16V-26", "white", 6), path("M2-28C6-16 26-16 20 4Q17-9 2-11Z", "white", pen("white", 3)) },
  note2 = {
    each({ { -18, 20 }, { 15, 14 } }, function(at) return place(at[1], at[2], ellipse(0, 0, 12, 9, "white"), { rotate = -20 }) end),
    stroke("M-9 18V-20M24 12V-26", "white", 5.5), path("M-9-21L24-27V-18L-9-12Z", "white", pen("white", 5)),
  },
}
for name, body in pairs(particles) do
  picture { name = "effects/" .. name, view = { -32, -32, 64, 64 }, scale = 3, svg = body }
end

for _, name in ipairs(brightNames) do
  picture { name = "balloons/" .. name, template = "balloon.svg", params = { colour = palette[name] }, scale = 2 }
end

local function cloud(name, body) picture { name = name, view = { -200, -120, 400, 240 }, svg = body, trim = true } end
cloud("scenery/cloud1", scenery.cloud(0, 14, 200))
cloud("scenery/cloud2", place(0, 10, scenery.cloud(0, 0, 145), { flip = true }))
cloud("scenery/cloud3", { place(62, 18, scenery.cloud(0, 0, 150), { flip = true }), scenery.cloud(-40, 10, 185) })

picture { name = "scenery/sun", size = 170, svg = scenery.sun(85, 85, 170) }
picture { name = "scenery/bubble", size = 64, scale = 2, svg = scenery.bubble(32, 32, 64) }
picture { name = "scenery/leaf", size = 56, scale = 2, svg = scenery.leaf(6, 50, 64, 45, "#7fd04f") }
picture { name = "scenery/butterfly", icon = "butterfly", size = 72, scale = 2 }
picture { name = "scenery/bird", icon = "bird", size = 80, scale = 2 }

-- Swapping red and blue makes a goldfish, which shows up in the sea and is not taken for one of the animals.
local function golden(body) return (body:gsub('"#(%x%x)(%x%x)(%x%x)"', '"#%3%2%1"')) end
picture { name = "scenery/fish1", icon = "fish", params = { edit = golden }, size = 100, scale = 2 }
picture { name = "scenery/fish2", icon = "blowfish", size = 90, scale = 2 }
