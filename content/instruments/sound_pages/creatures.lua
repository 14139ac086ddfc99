-- Animals that the picture sets lack, or show only the face of. Each lies within 100 of 0, 0 and stands on y = 94.

local M = {}

local function mirrored(body) return { body, place(0, 0, body, { flip = true }) } end

local function sitting(face, fur, belly, tail)
  return {
    tail, mirrored { ellipse(44, 66, 27, 28, darker(fur, 0.12)), ellipse(56, 87, 21, 9, darker(fur, 0.05)) },
    path("M-32-14Q-54 44-40 90H40Q54 44 32-14Z", fur), ellipse(0, 38, 22, 40, belly),
    mirrored {
      stroke("M27 34L21 82", darker(fur, 0.08), 23), ellipse(21, 87, 16, 10, belly),
      stroke("M16 88v6M26 88v6", darker(fur, 0.3), 2),
    },
    icon(face, 0, -42, 120),
  }
end

local function brush(fur, tip)
  local shape = path "M44 82Q104 78 96 4Q60 14 48 56Z"
  return clipped(shape, { rect(40, 0, 70, 90, fur), path("M60 0H110V42L92 34 84 42 78 28 64 30Z", tip) })
end

M.lion = sitting("lion", "#f7b428", "#ffe3a0",
  { stroke("M56 78Q96 74 86 28", "#e9a01f", 9), path("M86 38Q66 22 88 0Q104 22 86 38Z", "#9a5b2e") })
M.wolf = sitting("wolf", "#a6a6a8", "#ececec", brush("#8f8f94", "#ececec"))
M.fox = sitting("fox", "#ff7417", "#fff1dc", brush("#f4640e", "#fff1dc"))
M.bear = sitting("bear", "#8a6054", "#d9a877")
M.frog = {
  mirrored { place(58, 56, ellipse(0, 0, 24, 36, "#93b312"), { rotate = 28 }),
    stroke("M56 88H90M60 88L86 76", "#93b312", 11) },
  ellipse(0, 42, 52, 48, "#b0cd17"), ellipse(0, 52, 30, 34, "#eef5b0"),
  mirrored(stroke("M38 36L30 86M30 88L16 92M30 88L44 92", "#a0bf14", 12)), icon("frog", 0, -30, 132),
}

-- A body whose part below `level` is under water.
function M.wading(body, level)
  return {
    ellipse(0, level, 104, 14, "white", { opacity = 0.35 }),
    clipped(path { "M-120-120H120V", level - 8, "Q0", level + 18, -120, level - 8, "Z" }, body),
    stroke({ "M-88", level, "Q0", level + 15, 88, level }, "white", 4, { opacity = 0.85 }),
  }
end

local bills = {
  short = { "M6-12Q-14-12-30 1H6Z", "M6 0H-22Q-10 10 6 10Z" },
  long = { "M6-14Q-26-14-44 3H6Z", "M6 1H-36Q-16 12 6 12Z" },
  flat = { "M6-14Q-8-4-32-6Q-40 2-28 4H6Z", "M6 2H-28Q-22 13 6 12Z" },
  huge = { "M8-24Q-48-34-56 10Q-30 0 8 2Z", "M8 1Q-26-1-48 8Q-24 20 8 17Z" },
}

-- A bird that looks left, as a function of how far its wings are raised. It sings as it flaps.
-- Fields: the colours body, head, belly, wing and beak; bill; flying; and the bodies crest and marks.
function M.bird(look)
  local wingColour, beak, bill = look.wing or darker(look.body, 0.2), look.beak or "orange", bills[look.bill or "short"]
  local trunk = path "M-50-8Q-58 68 8 70Q62 70 72 8Q40 10 8-26Z"
  local wing = {
    path("M-10-8Q30-26 72 2Q70 14 56 14Q58 28 40 26Q36 38 18 32Q-16 26-10-8Z", wingColour),
    stroke("M24 6L52 12M16 16L36 24", lighter(wingColour, 0.3), 3),
  }
  return function(raised)
    local lift = look.flying and 15 - 95 * (1 - raised) or 12 - 62 * raised
    return place(6, 0, {
      not look.flying and stroke("M-6 64V92M-20 93H2M22 64V92M8 93H30", "#f08a2c", 6),
      each(3, function(i)
        return place(52, 30, ellipse(24, 0, 28, 9, i == 2 and look.body or wingColour),
          { rotate = -i * 19 - 8 * raised })
      end),
      clipped(trunk, { rect(-70, -40, 150, 120, look.body),
        ellipse(-24, 44, 46, 50, look.belly or lighter(look.body, 0.2)),
        look.marks }),
      place(-22, -34, {
        look.crest,
        place(-34, 4, path(bill[2], darker(beak, 0.15)), { rotate = -20 * raised }),
        circle(0, 0, 39, look.head or look.body),
        place(-34, 4, path(bill[1], beak, pen(beak, 2)), { rotate = 9 * raised }),
        circle(-9, -7, 11.5, "white"), circle(-11, -7, 7.5, "#2b1d45"), circle(-13, -10, 2.6, "white"),
        ellipse(4, 14, 9, 6, "#ff8f9c", { opacity = 0.6 }),
      }),
      place(4, 16, wing, { rotate = lift }),
    }, { rotate = look.flying and -12 or 0 })
  end
end

return M
