-- The places that only the dolls visit.

local S = scenery
local outings = {}

local function palm(x, y, height, flip)
  return place(x, y, {
    S.shadow(0, 0, 130), path("M-20 0Q-14-190 50-330L72-322Q22-180 22 0Z", horizontal("#c98a4b", "#9a6234")),
    stroke("M-16-50l36 6M-12-110l34 8M-1-170l32 10M14-230l29 11M32-284l26 10", "#85522a", 4),
    each({ -168, -128, -84, -44, -6, 28, 160 }, function(angle, i)
      return place(60, -326, {
        path("M0 0Q80-62 176 16L146 4L138 20L116-2L102 16L82-4L64 12L48-2Z", i % 2 == 0 and "#35b56a" or "#52cc72"),
        stroke("M0 0Q80-40 160 6", "#28995a", 3),
      }, { rotate = math.abs(angle) > 80 and (angle < 0 and angle + 180 or angle - 180) or angle,
      flip = math.abs(angle) > 80 })
    end),
    circle(46, -310, 16, "#7a4a2c"), circle(74, -306, 16, "#8c5834"),
  }, { scale = height / 400, flip = flip })
end

local function parasol(x, y)
  local canopy = "M-120-150Q0-300 120-150Q90-168 60-150Q30-168 0-150Q-30-168-60-150Q-90-168-120-150Z"
  return S.shadow(x - 20, y, 220) .. place(x, y, {
    stroke("M0 0V-232", "white", 8), path(canopy, "red"),
    clipped(path(canopy), path("M0-226Q-50-200-60-140H0ZM0-226Q50-200 60-140H130V-230Z", "white")),
  }, { rotate = -12 })
end

local function tower(x, y, width, height, wall, roof)
  local half = width / 2
  return place(x, y, {
    rect(-half, -height, width, height, horizontal(lighter(wall), wall, darker(wall, 0.08))),
    stroke({ "M0", -height - width, "v-44" }, "wood", 3), path({ "M0", -height - width - 44, "l32 10-32 11Z" },
      "yellow"),
    path({ "M", -half - 10, -height, "Q", -half * 0.3, -height - width * 0.5, 0, -height - width * 1.15, "Q",
      half * 0.3,
      -height - width * 0.5, half + 10, -height, "Z" }, horizontal(lighter(roof), roof), pen(roof, 4)),
    path({ "M-11", 62 - height, "v-24a11 11 0 0 1 22 0v24Z" }, "#7a62c9", pen("white", 3)),
  })
end

local function castle(x, y, scale)
  local wall = "#ffe6f2"
  return place(x, y, {
    tower(0, 0, 84, 270, wall, "pink"), tower(-84, 0, 56, 200, wall, "purple"), tower(84, 0, 56, 200, wall, "purple"),
    each(7, function(i) return rect(i * 36 - 155, -138, 22, 24, "#f9d3e8", { rx = 3 }) end), rect(-140, -120, 280, 120,
      "#f9d3e8"),
    tower(-156, 0, 70, 150, wall, "pink"), tower(156, 0, 70, 150, wall, "pink"),
    path("M-36 0V-52a36 36 0 0 1 72 0V0Z", "wood", pen("white", 6)), stroke("M0-84V0", "#96582f", 3),
  }, { scale = scale })
end

outings.beach = {
  S.sky(), S.sun(1010, 150, 150), S.cloud(380, 150, 170), S.cloud(1400, 90, 200), S.water(420),
  icon("sailboat", 350, 400, 120),
  path(S.rolling(552, 14, 330), "#e6fbff"), S.sand(575), palm(-20, 680, 560), palm(1390, 670, 500, true),
  parasol(1130, 660), S.stand("crab", 340, 672, 80), S.stand("spiral-shell", 930, 690, 50),
  S.stand("bucket", 240, 770, 90), S.stand("volleyball", 1240, 760, 80),
}

outings.castle = {
  S.sky("#b9a4ff", "#ffe3ef"), S.stars(30, 300, "white"), S.rainbow(330, 540, 360), S.cloud(700, 90, 180),
  S.cloud(1420, 180, 200),
  S.hill(500, "#c9efb4", 26, 1), castle(1080, 540, 1.05), S.hill(565, "#9fe28a", 14, 3.4),
  path("M1046 548C980 590 460 580 400 680Q360 780 320 900H1040C960 760 900 690 1114 550Z", "#ffeccb"),
  S.tree(50, 610, 380, { fruit = "pink" }), S.tree(1440, 630, 360, { fruit = "pink" }),
  S.bush(270, 620, 130, nil, "pink"),
  S.bush(1260, 650, 150, nil, "white"), S.flowers(9, { -160, 690, 470, 190 }), S.flowers(9, { 1080, 690, 450, 190 }),
}

outings.snow = {
  S.sky("#7fb4f5", "#e8f4ff"), S.mountains(480, 230, "#b3c6f2"), S.hill(480, "#e3eefc", 28, 0.6),
  S.pine(330, 500, 120, "#6bbfa8"), S.pine(400, 506, 84, "#6bbfa8"), S.pine(980, 510, 110, "#6bbfa8"),
  S.hill(560, "#f3f8ff", 22, 3.6),
  S.pine(-70, 620, 380, "#2f9e86"), S.pine(110, 630, 430, "#2f9e86"), S.pine(1330, 620, 440, "#2f9e86"),
  S.pine(1480, 640, 340, "#2f9e86"),
  S.hill(660, "#fafdff", 14, 1), S.stand("snowman-without-snow", 1110, 670, 230), S.stand("sled", 300, 680, 120),
  S.scatter(90, { S.left, S.top, S.width, 780 }, function(x, y, _, dice) return circle(x, y, dice(3, 8), "white",
    { opacity = 0.85 }) end),
}

outings.moon = {
  S.sky("#1b1650", "#6a4cc9", 580), S.stars(120, 560), icon("ringed-planet", 340, 190, 190),
  icon("globe-showing-europe-africa", 1040, 200, 150),
  icon("flying-saucer", -40, 330, 130, { rotate = -14 }), icon("comet", 1400, 260, 110),
  S.hill(545, "#a9a2dd", 26, 2), S.hill(600, "#cfc9f2", 14, 4.4), icon("rocket", 1170, 420, 220, { rotate = -30 }),
  S.scatter(13, { S.left, 640, S.width, 240 }, function(x, y, _, dice)
    local r = dice(26, 62)
    return ellipse(x, y, r + 7, r * 0.3 + 5, "#e2defb") .. ellipse(x, y, r, r * 0.3, vertical("#8f87c9", "#b7b0e6"))
  end),
  S.rock(270, 650, 90, "#9a92d4"), S.rock(40, 630, 140, "#9a92d4"),
}

return outings
