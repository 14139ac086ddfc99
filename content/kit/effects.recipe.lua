-- What flies about: white particles to be tinted, balloons, and the moving parts of backdrops.

local particles = {
  star = path(starPath(0, 2, 27, 14), "white", pen("white", 6)),
  sparkle = path("M0-31Q4-4 31 0Q4 4 0 31Q-4 4-31 0Q-4-4 0-31Z", "white"),
  dot = circle(0, 0, 30, "white"),
  ring = circle(0, 0, 27, "none", pen("white", 6)),
  confetti = path("M-14-28Q2-24 14-28Q8-14 14 0T14 28Q0 24-14 28Q-8 14-14 0T-14-28Z", "white", pen("white", 3)),
  heart = path("M0 27C-46-2-24-42 0-16C24-42 46-2 0 27Z", "white", pen("white", 3)),
  note1 = { place(-9, 18, ellipse(0, 0, 14, 10.5, "white"), { rotate = -20 }), stroke("M1.5 16V-26", "white", 6),
    path("M2-28C6-16 26-16 20 4Q17-9 2-11Z", "white", pen("white", 3)) },
  note2 = {
    each({ { -18, 20 }, { 15, 14 } }, function(at)
      return place(at[1], at[2], ellipse(0, 0, 12, 9, "white"), { rotate = -20 })
    end),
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
picture { name = "scenery/fish2", icon = "blowfish", size = 90, scale = 2 }

local function eye(x, y) return circle(x, y, 5, "ink") .. circle(x - 1.5, y - 1.8, 1.7, "white") end

picture { name = "scenery/bird", view = { -48, -40, 96, 80 }, scale = 2, svg = {
  path("M18 6L44-6 38 6 45 14 16 20Z", darker("red", 0.15), pen(darker("red", 0.15), 3)),
  path("M-33-5L-45 1-33 6Z", "yellow", pen("yellow", 3)),
  clipped({ circle(-19, 0, 17), ellipse(0, 11, 28, 18) },
    { rect(-40, -20, 80, 52, "red"), ellipse(-12, 27, 27, 15, "cream") }),
  path("M-5 8Q-8-24 22-35Q24-25 19-20Q24-14 18-7Q20 8-5 8Z", lighter("red", 0.4)), eye(-23, -3),
} }

local fishBody = ellipse(-8, 0, 38, 26)
picture { name = "scenery/fish1", view = { -50, -40, 100, 80 }, scale = 2, svg = {
  path("M22 0Q34-22 46-20Q39 0 46 20Q34 22 22 0ZM-22-20Q-2-46 18-16ZM-10 22Q4 42 14 18Z", "#ff7a33", pen("#ff7a33", 3)),
  clipped(fishBody, { rect(-48, -28, 80, 56, vertical("#ff8c2e", "#ffb85c")),
    stroke("M-16-28Q-6 0-16 28M12-28Q20 0 12 28", "white", 9) }),
  path("M-6 4Q8-4 8 6T-6 4Z", "#ff7a33"), eye(-30, -6), stroke("M-40 8Q-35 12-30 9", "ink", 2),
} }
