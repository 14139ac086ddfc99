-- The dot-to-dot pictures, drawn around 0, 0. Each outline is given in pieces, and every piece but the last, which
-- closes it, ends on a dot. Dots stay 92 px apart, and 55 px clear of the straight way between any other two.

pack "MiniGame_Pack_2"

local frame = { view = { -375, -315, 750, 630 }, origin = { 0, 0 }, trim = true }

local starry = each(88, function(i)
  local row, column = i // 11, i % 11
  local x, y = column * 72 + row % 2 * 36 - 378, row * 72 - 262
  if (row + column) % 2 == 0 then return circle(x, y, 5, "#bda8ff") end
  return place(x, y, path(starPath(0, 0, 13, 7), "#bda8ff", pen("#bda8ff", 4)), { rotate = i * 23 })
end)

-- The silhouette is half clear. On this card it is a starry cut-out with a white edge, whatever the backdrop.
local function card(name, d, behind)
  local shape = { behind, path(d, "white", pen("white", 22)) }
  picture(with(frame, { name = "dots/" .. name .. "_card",
    svg = { outlined("white", 9, silhouette("#9a7dff", shape)), clipped(path(d), starry) } }))
end

local function drawing(name, fields)
  local d = table.concat(fields.outline, " ") .. "Z"
  local colour = fields.colour
  card(name, d, fields.behind)
  picture(with(frame, { name = "dots/" .. name, svg = {
    fields.behind, stroke(d, "white", 22),
    clipped(path(d), { rect(-360, -300, 720, 600, vertical(lighter(colour, 0.3), colour, darker(colour, 0.08))),
      fields.inside }),
    stroke(d, darker(colour, 0.4), 8),
  } }))
  data { name = "dots/" .. name, value = each(#fields.outline - 1, function(i)
    local x, y = fields.outline[i]:match "(%-?[%d.]+) (%-?[%d.]+)$"
    return { x / 100, -y / 100 }
  end) }
end

local function eye(x, y, size)
  return ellipse(x, y, size * 0.78, size, "ink") .. circle(x + size * 0.24, y - size * 0.38, size * 0.32, "white")
end

local function cheek(x, y, size) return ellipse(x, y, size, size * 0.66, "#ff6f91", { opacity = 0.55 }) end

local function face(x, y, scale)
  local mouth = path "M-26 26Q0 32 26 26Q22 60 0 60T-26 26Z"
  return place(x, y, {
    eye(-52, 0, 21), eye(52, 0, 21), cheek(-88, 34, 22), cheek(88, 34, 22),
    clipped(mouth, { rect(-30, 20, 60, 44, "ink"), ellipse(0, 60, 18, 15, "#ff8fa0") }),
  }, { scale = scale })
end

local function shine(d) return stroke(d, "white", 16, { opacity = 0.55 }) end

local function spots(colour, list) return each(list, function(s) return circle(s[1], s[2], s[3], colour) end) end

local function bothSides(body) return { body, place(0, 0, body, { flip = true }) } end

drawing("heart", { colour = "red",
  outline = { "M0 -130", "C30 -215 120 -250 190 -220", "C290 -175 290 -50 225 30", "C165 110 70 190 0 245",
    "C-70 190 -165 110 -225 30", "C-290 -50 -290 -175 -190 -220", "C-120 -250 -30 -215 0 -130" },
  inside = { shine "M-226 -96Q-222 -172 -150 -190", face(0, -20, 1.35) },
})

drawing("ice_cream", { colour = "pink",
  outline = { "M0 -255", "C85 -255 150 -195 150 -110", "C195 -90 190 -5 125 5", "L0 265", "L-125 5",
    "C-190 -5 -195 -90 -150 -110", "C-150 -195 -85 -255 0 -255" },
  inside = {
    rect(-140, -10, 280, 290, "#f2bb6b"),
    each(7, function(i) return bothSides(stroke({ "M-150", i * 56 - 200, "l300 260" }, "#cf8f3f", 6)) end),
    path("M-200 -60V5H-125Q-100 50 -62 12Q-30 66 6 14Q50 52 76 8Q100 30 125 5H200V-60Z", "pink", pen("#e35fa9", 5)),
    rect(-200, -170, 400, 150, "pink"),
    path("M-170 -270V-160Q-130 -120 -104 -168Q-70 -130 -44 -176Q0 -140 30 -178Q66 -128 100 -170"
      .. "Q130 -130 170 -160V-270Z",
      "#8a5238"),
    each({ { -76, -204 }, { -30, -226 }, { 6, -196 }, { 50, -220 }, { 88, -196 } }, function(at, i)
      return place(at[1], at[2], stroke("M-8 0H8", lighter(bright(i + 1)), 8), { rotate = i * 65 })
    end),
    face(0, -88, 1),
  },
})

drawing("house", { colour = "#ffd98a",
  outline = { "M0 -255", "L100 -174V-236H164V-122L290 -20", "L190 -20", "L190 245", "L-190 245", "L-190 -20",
    "L-290 -20", "L0 -255" },
  inside = {
    rect(90, -240, 80, 130, "#c9654f"), path("M0 -255L290 -20H-290Z", "red"),
    rect(-200, -20, 400, 16, "ink", { opacity = 0.15 }),
    clipped(path "M0 -255L290 -20H-290Z", each(4, function(row)
      return stroke({ "M", -330 + row % 2 * 30, row * 46 - 240, ("q30 34 60 0"):rep(11) }, darker("red", 0.15), 5)
    end)),
    circle(0, -112, 42, "#aee4ff", pen("white", 10)), stroke("M0 -152V-72M-40 -112H40", "white", 7),
    path("M-46 250V130A46 46 0 0 1 46 130V250Z", "teal", pen("white", 9)), circle(24, 176, 8, "yellow"),
    bothSides { rect(78, 40, 80, 84, "#aee4ff", pen("white", 9, { rx = 8 })),
      stroke("M118 42V122M80 82H156", "white", 6),
      scenery.bush(128, 248, 112, nil, "pink") },
  },
})

drawing("moon", { colour = "yellow",
  outline = { "M90 -238", "A185 185 0 0 0 -10 -75", "A185 185 0 0 0 65 74", "A185 185 0 0 0 235 100",
    "A255 255 0 0 1 40 252", "A255 255 0 0 1 -200 158", "A255 255 0 0 1 -215 -137", "A255 255 0 0 1 90 -238" },
  inside = {
    spots("#f5b92e", { { -96, -176, 24 }, { -160, -130, 13 }, { 40, 190, 26 }, { 120, 160, 14 }, { -60, 204, 15 } }),
    place(-122, 14, face(0, 0, 0.92), { rotate = -14 }),
  },
})

drawing("apple", { colour = "#ff5252",
  outline = { "M-2 -258", "L24 -262Q12 -205 14 -152C50 -178 95 -185 135 -172", "C205 -150 240 -80 236 0",
    "C232 110 180 220 105 242", "C65 254 35 240 0 228", "C-35 240 -65 254 -105 242", "C-180 220 -232 110 -236 0",
    "C-240 -80 -205 -150 -135 -172", "C-95 -185 -50 -178 -14 -152Q-18 -210 -2 -258" },
  behind = outlined("white", 8, scenery.leaf(14, -196, 130, 66, "#5cc24e")),
  inside = { path("M-22 -270H30V-152Q0 -122 -22 -152Z", "#8a5730"), shine "M-194 -30Q-190 -112 -122 -134",
    face(0, 20, 1.35) },
})

drawing("fish", { colour = "orange",
  outline = { "M-300 10", "C-265 -80 -180 -140 -90 -148", "Q-40 -235 60 -225", "Q45 -170 60 -118Q125 -90 160 -42",
    "Q215 -130 305 -150", "Q255 0 305 160", "Q215 140 160 58", "C110 130 20 170 -80 168",
    "C-180 165 -265 100 -300 10" },
  inside = {
    path("M-90 -148Q-10 -150 60 -118L90 -250H-90ZM160 -42Q176 8 160 58L200 190H330V-170H200Z", "#ff7347"),
    stroke("M190 -20L262 -96M196 8H258M190 36L262 110M-30 -166L0 -204M14 -156L32 -196", "#ffb07a", 7),
    stroke("M-118 -146Q-70 10 -118 170M44 -118Q86 10 44 150", "white", 38),
    path("M-52 24Q10 -14 22 30Q14 86 -52 52Z", "#ff7347", pen("#e0552f", 6)),
    circle(-190, -30, 36, "white"), eye(-194, -30, 25), cheek(-172, 42, 22),
    stroke("M-272 44Q-244 74 -212 56", "ink", 8),
  },
})

drawing("boat", { colour = "blue",
  outline = { "M0 -265", "Q95 -195 145 -105", "Q190 -25 205 55", "L9 55V125L305 125", "Q270 215 190 250", "L-190 250",
    "Q-270 215 -305 125", "L-9 125V55L-205 55", "L-110 -112", "Q-60 -195 0 -265" },
  inside = {
    rect(0, -270, 220, 330, "cream"), each(3, function(i) return rect(0, i * 96 - 282, 220, 46, "red") end),
    rect(-220, -270, 220, 330, "yellow"), path(starPath(-82, -14, 42), "white", pen("white", 6)),
    rect(-10, -270, 20, 400, "wood"), rect(-310, 125, 620, 28, "white"),
    each(3, function(i) return circle(i * 110 - 220, 198, 24, "#d6f1ff", pen("yellow", 9)) end),
  },
})

drawing("umbrella", { colour = "purple",
  outline = { "M0 -240", "C80 -240 150 -215 205 -165", "C255 -120 285 -60 292 10", "Q220 -45 146 10",
    "Q85 -38 14 0L14 200", "A63 63 0 0 1 -112 200", "A14 14 0 0 1 -84 200A35 35 0 0 0 -14 200V0Q-85 -38 -146 10",
    "Q-220 -45 -292 10", "C-285 -60 -255 -120 -205 -165", "C-150 -215 -80 -240 0 -240" },
  inside = {
    rect(-300, -250, 300, 270, "red"), rect(0, -250, 300, 270, "blue"),
    path("M0 -240Q-140 -170 -146 10H0Z", "yellow"), path("M0 -240Q140 -170 146 10H0Z", "green"),
    bothSides(spots("white", { { 190, -110, 15 }, { 226, -54, 12 }, { 142, -168, 10 } })),
    rect(-14, -4, 28, 150, "#d9d3ea"), rect(-130, 140, 160, 140, "orange"), face(0, -112, 0.95),
  },
})

drawing("star", { colour = "yellow",
  outline = each(11, function(i)
    local angle, radius = (i - 1) * math.pi / 5, i % 2 == 1 and 285 or 142
    return ("%s%.1f %.1f"):format(i == 1 and "M" or "L", radius * math.sin(angle), 20 - radius * math.cos(angle))
  end),
  inside = { path(starPath(0, 20, 215, 107), "#fff09a", { opacity = 0.6 }), face(0, 0, 1.1) },
})

drawing("rocket", { colour = "#c9d3ee",
  outline = { "M0 -270", "Q85 -205 105 -100", "Q118 -30 108 40", "Q200 90 205 215", "L88 155", "L58 155Q62 222 0 268",
    "Q-62 222 -58 155L-88 155", "L-205 215", "Q-200 90 -108 40", "Q-118 -30 -105 -100", "Q-85 -205 0 -270" },
  inside = {
    rect(-120, -280, 240, 440, horizontal("white", "white", "#d5dcf2")), ellipse(0, -240, 150, 100, "red"),
    bothSides(path("M108 40Q104 100 88 155L88 230H220V30Z", "red")),
    rect(-70, 155, 140, 120, "orange"), path("M-30 155Q-34 204 0 232Q34 204 30 155Z", "yellow"),
    path("M-96 122H96L88 157H-88Z", "purple"), circle(0, -48, 56, "#8fdcff", pen("blue", 14)), face(0, -58, 0.44),
    rect(-9, 44, 18, 112, "red", { rx = 9 }),
  },
})

drawing("whale", { colour = "#5aa2ff",
  outline = { "M-320 60", "C-320 -10 -300 -70 -250 -105", "C-205 -138 -140 -145 -85 -128", "C-15 -108 30 -45 85 -5",
    "C130 25 175 0 180 -65", "Q110 -100 105 -195", "Q185 -190 215 -135Q250 -185 325 -180",
    "Q320 -95 255 -62Q262 0 245 50", "Q210 145 120 190", "Q45 225 -50 225", "Q-165 225 -235 185", "Q-320 140 -320 60" },
  behind = outlined("white", 7, place(-166, -136,
    bothSides(path("M0 0C0 -60 20 -108 56 -104C92 -98 84 -54 54 -62Q18 -66 0 0Z", "#8fe6ff")))),
  inside = {
    path("M-330 96Q-120 170 60 130Q170 106 250 40V240H-330Z", "#e4f5ff"),
    stroke("M-250 150Q-60 206 160 136M-190 190Q-50 222 90 186", "#b5dcf7", 6),
    path("M-50 96Q-30 176 50 172Q56 116 14 80", "#4189ea", pen("#3473cc", 6)),
    spots("#9cc8ff", { { -110, -88, 15 }, { -66, -72, 10 }, { -92, -52, 7 } }),
    eye(-190, 6, 25), cheek(-146, 52, 25), stroke("M-292 62Q-246 104 -198 72", "ink", 8),
  },
})

drawing("cat", { colour = "orange",
  outline = { "M0 -150", "Q50 -150 100 -135", "Q160 -225 235 -250", "Q262 -150 240 -50", "Q280 30 255 110",
    "Q225 190 130 226", "Q70 245 0 245", "Q-70 245 -130 226", "Q-225 190 -255 110", "Q-280 30 -240 -50",
    "Q-262 -150 -235 -250", "Q-160 -225 -100 -135", "Q-50 -150 0 -150" },
  inside = {
    ellipse(0, 160, 140, 100, "cream"), stroke("M0 -150V-72", "#e0762b", 20),
    bothSides {
      path("M142 -122Q174 -180 212 -202Q224 -146 212 -88Z", "#ffb3c4", pen("#ffb3c4", 8)),
      stroke("M50 -144L42 -88M262 6L214 16", "#e0762b", 18), eye(98, 22, 36), cheek(160, 84, 30),
      stroke("M0 104Q4 152 40 150Q62 148 68 128", "ink", 8), stroke("M128 122L222 112M126 146L206 162", "ink", 5),
    },
    path("M-22 80H22L0 106Z", "#ff6f91", pen("#ff6f91", 12)),
  },
})

drawing("butterfly", { colour = "purple",
  outline = { "M0 -150", "Q36 -148 36 -105C75 -190 150 -245 235 -240", "C310 -235 315 -150 290 -85", "Q260 -10 175 20",
    "C245 55 262 130 230 180", "C205 222 150 238 105 215", "Q50 185 26 120Q22 165 0 165",
    "Q-22 165 -26 120Q-50 185 -105 215", "C-150 238 -205 222 -230 180", "C-262 130 -245 55 -175 20",
    "Q-260 -10 -290 -85", "C-315 -150 -310 -235 -235 -240", "C-150 -245 -75 -190 -36 -105Q-36 -148 0 -150" },
  behind = bothSides { stroke("M14 -144Q26 -214 62 -234", "ink", 7), circle(64, -235, 12, "pink") },
  inside = {
    bothSides {
      path("M20 16L175 20H300V260H20Z", "pink"), spots("yellow", { { 198, -134, 58 }, { 150, 126, 44 } }),
      spots("teal", { { 198, -134, 32 }, { 150, 126, 22 } }),
      spots("white", { { 104, -70, 20 }, { 170, -32, 13 }, { 76, 66, 14 }, { 262, -200, 11 } }),
    },
    ellipse(0, 40, 32, 128, "#ffb02e"), stroke("M-26 -14q26 12 52 0M-28 36q28 12 56 0M-26 86q26 12 52 0", "#d97f1a", 7),
    circle(0, -102, 48, "yellow"), face(0, -110, 0.4),
  },
})

drawing("car", { colour = "red",
  outline = { "M-316 125", "Q-322 30 -295 -10", "Q-260 -42 -185 -45", "Q-165 -120 -125 -160", "Q-85 -195 0 -195",
    "Q80 -195 120 -160", "Q160 -120 185 -45", "Q265 -38 298 -2", "Q322 35 318 125",
    "Q316 135 300 135H250A75 75 0 0 1 175 210", "A75 75 0 0 1 100 135L55 135", "L-55 135",
    "L-100 135A75 75 0 0 1 -175 210", "A75 75 0 0 1 -250 135H-300Q-314 135 -316 125" },
  inside = {
    rect(-330, 100, 660, 40, "#d9d3ea"),
    bothSides {
      path("M14 -160Q70 -160 96 -136Q126 -104 142 -48H14Z", "#bfeaff", pen("white", 8)),
      circle(175, 135, 86, darker("red", 0.3)), circle(175, 135, 75, "ink"), circle(175, 135, 40, "white"),
      circle(175, 135, 17, "yellow"),
    },
    icon("dog-face", 68, -88, 84), stroke("M0 -30V92", darker("red", 0.2), 5),
    stroke("M24 -6H56M-56 -6H-24", "white", 10),
    ellipse(298, 34, 26, 30, "yellow"), ellipse(-312, 34, 22, 26, "orange"),
  },
})

drawing("dinosaur", { colour = "green",
  outline = { "M-320 -190", "C-320 -250 -270 -270 -215 -265", "C-150 -258 -125 -215 -122 -150", "Q-120 -80 -85 -40",
    "C-40 -75 20 -85 70 -70", "C130 -52 165 -5 205 30", "Q270 70 330 10", "Q320 130 185 150",
    "L185 235Q185 255 165 255", "L110 255Q92 255 92 235L90 175Q60 182 25 182",
    "Q-10 182 -40 175L-42 235Q-42 255 -60 255L-115 255", "Q-135 255 -135 235L-138 135", "C-185 100 -208 55 -215 5",
    "Q-224 -60 -225 -130", "Q-320 -125 -320 -190" },
  inside = {
    path("M-230 -130H-196Q-190 40 -120 96Q-20 160 90 140V190H-40L-138 140L-240 60Z", "#e6f7a8"),
    spots("teal", { { -30, -14, 27 }, { 46, -22, 20 }, { 104, 24, 26 }, { 28, 42, 15 }, { 176, 74, 15 },
      { -152, -90, 12 } }),
    each({ -88, 138 }, function(x) return spots("cream",
      { { x - 26, 250, 12 }, { x, 250, 12 }, { x + 26, 250, 12 } }) end),
    eye(-218, -210, 20), cheek(-184, -172, 19), circle(-296, -208, 5, "ink"),
    stroke("M-296 -166Q-260 -144 -226 -164", "ink", 7),
  },
})
