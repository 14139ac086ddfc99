-- A lily pond by moonlight. Glowing notes rise from its leaves and are gathered in a jar, like fireflies.

pack "MiniGame_Pack_2"

local S = scenery

local function glow(x, y, radius, colour, strength)
  return circle(x, y, radius, radial({ colour, strength, at = 0.25 }, { colour, 0 }))
end

local function reeds(x, y, height, flip)
  return place(x, y, {
    path("M-6 0Q-22-40-44-62Q-14-46 0 0ZM2 0Q20-44 40-70Q24-30 10 0ZM-2 0Q-12-50-10-84Q0-46 6 0Z", "#2b9a7c"),
    each({ { -14, 0.8 }, { 3, 1 }, { 17, 0.72 } }, function(stem)
      return place(0, 0, {
        stroke("M0 0V-108", "#38b088", 2.2), rect(-4.5, -100, 9, 28, horizontal("#b9794a", "#7d4a36"), { rx = 4.5 }),
      }, { rotate = stem[1], scale = stem[2] })
    end),
  }, { scale = height / 100, flip = flip })
end

local function lily(x, y, size)
  return place(x, y, {
    each({ -72, 72, -38, 38, 0 }, function(angle, i)
      return place(0, 0, path("M0 0C-22-14-16-42 0-56C16-42 22-14 0 0Z", mix("#f46fb8", "#ffe0f2", i / 6)),
        { rotate = angle })
    end),
    ellipse(0, -5, 11, 7, "yellow"),
  }, { scale = size / 100 })
end

local function pad(x, y, width)
  local leaf = "M0 0L34 19A66 22 0 1 1 55 12Z"
  return place(x, y, {
    ellipse(0, 5, 80, 28, "none", pen("white", 2, { opacity = 0.2 })),
    place(0, 6, path(leaf, "#1d7f66", pen("#1d7f66", 4))),
    path(leaf, vertical("#7fe08a", "#46bf78"), pen("#58cc7e", 4)),
    stroke("M0 0L-52 4M0 0L-36-13M0 0L4-17M0 0L44-10M0 0L-16 16", "#b7f5ae", 2, { opacity = 0.6 }),
  }, { scale = width / 132 })
end

local function moon(x, y)
  return place(x, y, {
    glow(0, 0, 150, "#fff3c4", 0.5), circle(0, 0, 58, vertical("#fffbe2", "#ffe9a3")),
    each({ { -24, -32, 9 }, { 30, -24, 6 }, { 12, 42, 6 } },
      function(c) return circle(c[1], c[2], c[3], "#f7dc94") end),
    stroke("M-31-2q9 10 18 0M13-2q9 10 18 0M-10 19q10 9 20 0", "ink", 3.5),
    each({ -34, 34 }, function(side) return ellipse(side, 15, 9, 6, "#ffb59a", { opacity = 0.8 }) end),
  })
end

backdrop { name = "pond/backdrop", svg = {
  S.sky("#231c66", "#b678d8", 300), S.stars(70, 190), moon(1150, 184),
  path(S.rolling(262, 26, 900, 2), "#6a55b8"),
  S.scatter(17, { S.left, 292, S.width, 8 }, function(x, y, i, dice)
    if math.abs(x - 1150) < 100 then return end
    return i % 3 == 0 and S.bush(x, y, dice(90, 130), "#3f7fa6") or S.pine(x, y, dice(66, 104), "#456bb0")
  end),
  path(S.rolling(290, 5, 700, 1), "#35869a"), S.water(308, "#3f62cc"),
  each(5, function(i) return ellipse(1150, 310 + i * 17, 70 - i * 10, 4, "#fff3c4", { opacity = 0.6 - i * 0.08 }) end),
  reeds(-110, 470, 250), reeds(18, 430, 220), reeds(1350, 440, 210, true), reeds(1470, 500, 260, true),
  ellipse(216, 366, 58, 11, "none", pen("white", 2, { opacity = 0.35 })), icon("swan", 216, 328, 88, { flip = true }),
  pad(660, 344, 64), lily(660, 344, 54),
  pad(-80, 600, 110), lily(-80, 600, 90), pad(1450, 650, 110),
  lily(1450, 650, 90), path(S.rolling(756, 16, 800, 1), vertical("#2f9c7d", "#1d6f68")),
  S.grass(36, { S.left, 790, S.width, 100 }, "#7fe08a"), S.flowers(12, { -160, 820, 1690, 60 }),
} }

picture { name = "pond/pad", view = { -100, -36, 200, 82 }, origin = { 0, 0 }, svg = pad(0, 0, 134) }

local function head(x, y, colour)
  return place(x, y, { ellipse(0, 0, 29, 24, colour, { transform = "rotate(-18)" }) })
end

local function face(x, y)
  return place(x, y, {
    each({ -9, 9 }, function(side) return ellipse(side, -4, 3.4, 4.6, "ink") .. circle(side + 1, -6, 1.3, "white") end),
    stroke("M-7 6Q0 14 7 6", "ink", 2.8),
  })
end

local notes = {
  { "yellow", function(c)
    return { head(-14, 34, c), path("M3 30V-56H14C20-34 52-34 44 6C38-14 26-18 14-20V30Z", c, pen(c, 4)),
      face(-14, 34) }
  end },
  { "pink", function(c)
    return { head(-32, 36, c), head(28, 26, c), path("M-15 32V-42L56-56V22H45V-30L-4-20V32Z", c, pen(c, 4)),
      face(-32, 36), face(28, 26) }
  end },
  { "#5fe3ff", function(c)
    return { head(-14, 34, c), path("M3 30V-56H14V30Z", c, pen(c, 4)),
      stroke("M12-52Q24-38 44-30M12-26Q24-12 44-4", c, 13), face(-14, 34) }
  end },
}
for i, look in ipairs(notes) do
  picture { name = "pond/note" .. i, view = { -90, -90, 180, 180 }, svg = {
    glow(0, 4, 86, lighter(look[1], 0.4), 0.55), outlined("white", 5, look[2](look[1])),
  } }
end

local glass = "M-74-128V-112Q-116-98-116-56V86Q-116 122-80 122H80Q116 122 116 86V-56Q116-98 74-112V-128Z"
local jarView = { -190, -170, 380, 370 }

picture { name = "pond/jar_back", view = jarView, origin = { 0, 0 }, trim = true, svg = {
  ellipse(0, 146, 176, 36, "none", pen("white", 3, { opacity = 0.25 })),
  path("M-150 112V144A150 30 0 0 0 150 144V112Z", horizontal("#8a5730", "#a9713f", "#74461f")),
  ellipse(0, 112, 150, 30, "#e6b273"), ellipse(0, 112, 132, 23, "none", pen("#c98a4b", 3)),
  glow(0, 10, 170, "#fff3b0", 0.4), path(glass, "#d9f4ff", { opacity = 0.3 }),
  ellipse(0, 104, 98, 14, "white", { opacity = 0.25 }),
} }
picture { name = "pond/jar_front", view = jarView, origin = { 0, 0 }, trim = true, svg = {
  path(glass, horizontal({ "white", 0.28 }, { "white", 0, at = 0.25 }, { "white", 0, at = 0.8 }, { "white", 0.22 }),
    pen("#eefaff", 6)),
  stroke("M-72-88Q-98-76-98-48V20M-98 44V58", "white", 9, { opacity = 0.6 }),
  rect(-88, -150, 176, 26, vertical("white", "#bfe4f7"), { rx = 13 }), rect(-78, -124, 156, 13, "red", { rx = 5 }),
  place(52, -117, {
    path("M0 0C-40-34-44 22 0 0C44 22 40-34 0 0ZM0 0L-16 36-4 32ZM0 0L20 34 8 32Z", "red", pen(darker("red", 0.15), 3)),
    circle(0, 0, 7, lighter("red")),
  }),
} }

picture { name = "pond/hourglass", size = 84, svg = {
  slab(4, 2, 76, 76, "purple", { radius = 38, gloss = false }), icon("hourglass-not-done", 42, 37, 50),
} }
