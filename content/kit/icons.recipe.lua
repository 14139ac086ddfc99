-- The pictures on buttons, and the hints.

local function glyph(name, body)
  local shadow = place(0, 4, silhouette("ink", body), { opacity = 0.22 })
  picture { name = "icons/" .. name, view = { -64, -64, 128, 128 }, scale = 2, svg = { shadow, body } }
end

local function solid(d, rounding) return path(d, "white", pen("white", rounding)) end

for name, angle in pairs { next = 0, down = 90, back = 180, up = 270 } do
  glyph(name, place(0, 0, stroke("M-44 0H42M6-39L45 0 6 39", "white", 25), { rotate = angle }))
end
glyph("close", stroke("M-35-35L35 35M35-35L-35 35", "white", 27))
glyph("tick", stroke("M-43 3L-14 33 44-32", "white", 27))
glyph("play", solid("M-27-42L46 0-27 42Z", 20))
glyph("restart", { stroke("M38 20A42 42 0 1 1 26-30", "white", 21), solid("M49-49V-10H10Z", 11) })
glyph("home", solid("M0-48L52 0H37V45H16V12H-16V45H-37V0H-52Z", 12))
glyph("levels", each({ { -50, -50 }, { 6, -50 }, { -50, 6 }, { 6, 6 } }, function(at)
  return rect(at[1], at[2], 44, 44, "white", { rx = 12 })
end))
glyph("video", {
  path("M-40-37H12Q30-37 30-19V19Q30 37 12 37H-40Q-58 37-58 19V-19Q-58-37-40-37ZM-27-20V20L7 0Z", "white",
    { fill_rule = "evenodd" }),
  solid("M39-10L55-24V24L39 10Z", 8),
})

local things = {
  lock = "locked", more = "wrapped-gift", instruments = "musical-keyboard", minigames = "puzzle-piece", star = "star",
  camera = "camera", sponge = "sponge", clock = "alarm-clock",
}
for name, source in pairs(things) do picture { name = "icons/" .. name, icon = source, scale = 2 } end

local function thing(name, body) picture { name = "icons/" .. name, view = { -64, -64, 128, 128 }, scale = 2,
  svg = body } end

thing("coin", {
  circle(0, 3, 58, "#d98a12"), circle(0, -2, 58, vertical("#ffe566", "#ffc01f")), circle(0, -2, 44, "#f5a915"),
  path(starPath(0, 3, 29), "#d98a12", pen("#d98a12", 7)), path(starPath(0, -1, 29), "#fff3a6", pen("#fff3a6", 7)),
  stroke("M-47-21A51 51 0 0 1-19-49", "white", 5, { opacity = 0.8 }),
})
thing("bin", {
  path("M-37-24H37L30 52H-30Z", horizontal("white", "#d5dcee"), pen("#7d88ad", 5)),
  stroke("M-17-6L-14 36M0-6V36M17-6L14 36", "#9ba6c7", 7), stroke("M-14-42V-55H14V-42", "#7d88ad", 8),
  rect(-47, -42, 94, 19, "white", pen("#7d88ad", 5, { rx = 9 })),
})
thing("no_network", {
  stroke("M-54-20A78 78 0 0 1 48-20M-37 1A51 51 0 0 1 31 1M-20 21A25 25 0 0 1 14 21", "blue", 15),
  circle(-3, 42, 10, "blue"),
  circle(36, 34, 24, "red", pen("white", 5)), stroke("M27 25L45 43M45 25L27 43", "white", 7),
})

local handSize, handTilt = 116, -18
picture {
  name = "hints/hand", view = { -22, -8, 130, 130 }, origin = { 0, 0 }, scale = 2,
  svg = outlined("white", 4, place(0, 0,
    icon("backhand-index-pointing-up", handSize * 0.115, handSize * 0.47, handSize), { rotate = handTilt })),
}

local arrow = "M-19-104H19V-56H42L0-10-42-56H-19Z"
picture {
  name = "hints/arrow", view = { -56, -118, 112, 124 }, origin = { 0, 0 }, scale = 2,
  svg = {
    place(0, 4, path(arrow, "ink", pen("ink", 20)), { opacity = 0.2 }), path(arrow, "white", pen("white", 20)),
    path(arrow, "orange", pen("orange", 10)), path(arrow, vertical("#ffe97a", "yellow"), pen("yellow", 3)),
  },
}
