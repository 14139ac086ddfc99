-- A treasure cove, the bamboo frame that stands in its sand, and the covers that are rubbed off it.

pack "MiniGame_Pack_5"

local S = scenery

local function chest(x, y)
  local gold = pen("#e79a17", 3)
  return place(x, y, {
    S.shadow(0, 0, 210), path("M-80-84L-72-140Q0-166 72-140L80-84Z", "#7f4d2b", pen("yellow", 9)),
    each(11, function(i)
      return circle((i - 6) * 12.5, -84 - (i * 7 % 3) * 9 - (5 - math.abs(i - 6)) * 3, 13, "yellow", gold)
    end),
    icon("gem-stone", -30, -112, 40, { rotate = -20 }), icon("crown", 32, -122, 52, { rotate = 14 }),
    rect(-82, -84, 164, 82, vertical("wood", "#a9713f"), { rx = 9 }), stroke("M-80-52H80M-80-28H80", "#8d5a30", 3),
    each({ -66, 50 }, function(left) return rect(left, -84, 16, 82, "yellow", gold) end),
    rect(-86, -88, 172, 16, "yellow", with(gold, { rx = 6 })), rect(-15, -76, 30, 36, "yellow", with(gold, { rx = 9 })),
    circle(0, -61, 5, "ink"), stroke("M0-60v10", "ink", 4),
    each({ -112, 104, 124 }, function(coin, i) return ellipse(coin, i * 4 - 4, 14, 7, "yellow", gold) end),
  })
end

backdrop { name = "cove/backdrop", svg = {
  S.sky("#4fb2ff", "#dcf6ff", 370), path("M150 366Q210 300 260 330Q300 300 380 366Z", "#8fd6b0"),
  path("M1300 366Q1400 270 1540 330V366Z", "#8fd6b0"), S.water(360, "#2fc0dc"),
  path(S.rolling(486, 12, 420, 1), "white", { opacity = 0.75 }), path(S.rolling(500, 10, 420, 1.3), "#f0cf8e"),
  S.sand(520),
  S.shadow(96, 538, 130), S.rock(1410, 560, 150), S.rock(-110, 590, 110), chest(1190, 646),
  S.stand("spiral-shell", 96, 656, 54), S.stand("coconut", 150, 570, 50), S.stand("oyster", 1440, 690, 56),
  S.scatter(9, { S.left, 760, S.width, 110 }, function(x, y, i)
    return place(x, y, path(starPath(0, 0, 17, 8), bright(i), pen(bright(i), 6)), { rotate = i * 31 })
  end),
  S.shadow(683, 672, 760),
} }

picture { name = "cove/ship", size = 170, pivot = { 0.5, 0.85 }, icon = "sailboat" }
picture { name = "cove/crab", size = 96, pivot = { 0.5, 0.8 }, icon = "crab" }
picture { name = "cove/palm", view = { -170, -440, 420, 460 }, origin = { 0, 0 }, trim = true, svg = {
  path("M-26 4Q-24-180 30-310L54-300Q14-170 28 4Q0 14-26 4Z", horizontal("#c98a4b", "#a06a38")),
  each(7, function(i)
    return stroke({ "M", -22 + i * i * 0.75, -i * 38, "q", 20 - i, 12, 42 - i * 2.6, 3 }, "#8d5a30", 3)
  end),
  each({ { 28, "#35a852" }, { -8, "#4fc25f" }, { -48, "#6bd66b" } }, function(frond)
    local leaf = place(0, 0, {
      path("M0 0Q80-70 172 10L146 2 140 14 116-4 106 10 84-8 70 8 52-6Q24 6 0 0Z", frond[2]),
      stroke("M6-3Q80-42 156 0", darker(frond[2], 0.15), 3),
    }, { rotate = frond[1] })
    return place(42, -308, { leaf, place(0, 0, leaf, { flip = true }) })
  end),
  circle(26, -292, 17, "#7f4d2b"), circle(58, -290, 17, "#94603a"),
} }

local board = { view = { -305, -255, 610, 510 } }
local function ground(fill) return rect(-310, -260, 620, 520, fill) end

picture(with(board, { name = "cove/canvas", svg = {
  ground "#ffeaa6", each(12, function(i)
    return place(0, 0, path("M0 0L-56-420H56Z", "#fff6d6"), { rotate = i * 30 })
  end),
  circle(0, 0, 270, radial("white", { "white", 0 })),
} }))

local function pole(x, y, length, angle)
  return place(x, y, {
    rect(-length / 2, -13, length, 26, vertical("#f7dc8a", "#e3b655", "#c48f3a"),
      { rx = 11, stroke = "#a06a38", stroke_width = 2.5 }),
    each(length // 96, function(i) return stroke({ "M", i * 96 - length / 2 - 36, "-13q5 13 0 26" }, "#a06a38", 4) end),
  }, { rotate = angle })
end

picture { name = "cove/frame", view = { -360, -312, 720, 634 }, origin = { 0, 0 }, svg = {
  each({ -1, 1 }, function(side) return pole(side * 314, 8, 604, 90) end),
  each({ -1, 1 }, function(side) return pole(0, side * 263, 680, 0) end),
  each({ { -314, -263 }, { 314, -263 }, { -314, 263 }, { 314, 263 } }, function(at)
    local lashing = "M-16-12L12 16M-11-17L17 11M16-12L-12 16M11-17L-17 11"
    return place(at[1], at[2], stroke(lashing, "#8d5a30", 8) .. stroke(lashing, "cream", 4.5))
  end),
  each({ -314, 314 }, function(x) return path({ "M", x - 42, "316q42-34 84 0Z" }, "#f7dc9f") end),
  S.leaf(0, -266, 70, -80), S.leaf(0, -266, 70, 80), icon("hibiscus", 0, -272, 70),
} }

local function strewn(count, draw) return S.scatter(count, { -305, -250, 610, 500 }, draw) end
local function ripples(colour, width)
  return each(11, function(i)
    return stroke({ "M", -380 + i % 2 * 40, i * 50 - 304, "q20 22 40 0", ("t40 0"):rep(18) }, colour, width)
  end)
end
-- In a ring, clear of the question mark.
local function around(names)
  return each(8, function(i)
    local angle = i * math.pi / 4 + 0.35
    return icon(names[i % #names + 1], 236 * math.cos(angle), 190 * math.sin(angle), 74, { rotate = i * 37 % 60 - 30 })
  end)
end

local covers = {
  sand = {
    ground(vertical("#f5c26b", "#e9a94f")), ripples("#fbd78f", 6), around { "spiral-shell", "crab", "oyster", "coral" },
  },
  waves = { ground(vertical("#45b8ff", "#2a7fe0")), ripples("#8fd8ff", 6),
    around { "tropical-fish", "jellyfish", "blowfish", "fish" } },
  leaves = {
    ground "#2f9e55", strewn(130, function(x, y, i, dice)
      return S.leaf(x, y, dice(70, 110), dice(0, 360), mix("#2fa84f", "#9be36f", i * 7 % 10 / 10))
    end),
    around { "hibiscus", "lady-beetle", "blossom", "butterfly" },
  },
  stars = {
    ground(vertical("#5b3fc4", "#9a6cf0")), strewn(70, function(x, y, _, dice)
      return path(starPath(x, y, dice(4, 11)), "white", { opacity = 0.6 })
    end),
    around { "glowing-star", "ringed-planet", "star", "crescent-moon" },
  },
}
for name, cover in pairs(covers) do
  picture(with(board, { name = "cove/cover/" .. name, svg = { cover, text("?", 0, 0, 260) } }))
end

sound { name = "cove/start", speech "Rub the picture! What is hiding?" }
-- Four sweeps, which fill the second until it may start again.
sound { name = "cove/scratch", gain = -7, synth {
  duration = 1, wave = "noise", highpass = 900, lowpass = function(t)
    return 3200 + 1400 * math.sin(4 * math.pi * t)
  end,
  volume = function(t) return math.abs(math.sin(4 * math.pi * t)) ^ 0.7 end,
} }
