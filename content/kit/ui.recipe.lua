-- The widgets' bodies and the typeface.

data { name = "fonts/dosis", file = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf" }

local faces = with(palette, { cream = "#ffeabf", white = "#f6f4fb" })

for _, name in ipairs { "cream", "white", "grey", table.unpack(brightNames) } do
  local colour = faces[name]
  -- The whole gloss lies in the top border, so that it keeps its height on a tall slab.
  picture {
    name = "ui/slab/" .. name, size = 160, scale = 2, border = { 42, 44, 42, 46 },
    svg = slab(3, 1, 154, 151, colour, { radius = 34, lip = 9 }),
  }
  picture {
    name = "ui/round/" .. name, size = { 104, 108 }, scale = 3,
    svg = {
      slab(3, 1, 98, 100, colour, { radius = 49, lip = 8, gloss = false }),
      ellipse(52, 24, 25, 12, "white", { opacity = 0.3 }),
    },
  }
end

picture {
  name = "ui/panel", size = 240, border = { 72, 68, 72, 84 },
  svg = {
    blurred(4, rect(12, 18, 216, 211, "ink", { rx = 54, opacity = 0.35 })),
    rect(10, 6, 220, 216, "white", { rx = 54 }),
    rect(21, 17, 198, 194, "#f2d9a8", { rx = 43 }),
    rect(21, 17, 198, 184, "cream", { rx = 43 }),
  },
}

-- Greys, which a tint turns into shades of its colour.
local ribbonTail = { path("M70 30H7L26 62 7 94H70Z", "#cfcfcf", pen("#cfcfcf", 8)), path("M48 78H74V98Z", "#8f8f8f") }
picture {
  name = "ui/ribbon", size = { 320, 100 }, scale = 2, border = { 90, 0, 90, 0 },
  svg = {
    ribbonTail, place(320, 0, ribbonTail, { flip = true }),
    rect(44, 2, 232, 82, "#d9d9d9", { rx = 16 }),
    rect(44, 2, 232, 75, vertical("white", "#f0f0f0"), { rx = 16 }),
  },
}

picture { name = "ui/disc", size = 256, svg = circle(128, 128, 127, "white") }
picture { name = "ui/rounded", size = 64, scale = 2, border = 26, svg = rect(0, 0, 64, 64, "white", { rx = 24 }) }
picture { name = "ui/pill", size = { 64, 40 }, scale = 3, border = { 20, 0, 20, 0 },
  svg = rect(0, 0, 64, 40, "white", { rx = 20 }) }

local function fading(colour, opacity)
  return radial({ colour, opacity }, { colour, opacity * 0.8 }, { colour, opacity * 0.42 }, { colour, opacity * 0.12 },
    { colour, 0 })
end
picture { name = "ui/glow", size = 256, svg = circle(128, 128, 128, fading("white", 1)) }
picture { name = "ui/shadow", size = { 200, 60 }, svg = ellipse(100, 30, 100, 30, fading("ink", 0.5)) }

picture {
  name = "ui/rays", view = { -300, -300, 600, 600 },
  svg = clipped(
    each(12, function(i) return path("M0 0L-42-320H42Z", nil, { transform = ("rotate(%d)"):format(i * 30) }) end),
    circle(0, 0, 300, radial("white", { "white", 0.7 }, { "white", 0 }))),
}
