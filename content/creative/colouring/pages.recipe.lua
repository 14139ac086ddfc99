-- The colouring pages and their thumbnails.

require "pen"

local width, height = 1000, 610
local edge = rect(4, 4, width - 8, height - 8, "none", pen("ink", 8, { rx = 9 }))

local function framed(page)
  local paper = rect(4, 4, width - 8, height - 8, "white", { rx = 9 })
  return { clipped(paper, { page.behind, page.subject, page.front }), edge }
end

-- The page begun: only the subject is coloured, within `paint` if that is given.
local function thumbnail(name, page, paint)
  local function plain(body) return uncoloured(body, palette.ink) end
  local subject = { plain(page.subject), group({ mask = paint and define("mask", {}, paint) }, page.subject) }
  local card = rect(0, 0, 240, 170, "white", { rx = 20 })
  local scale = 170 / height
  picture { name = name, size = { 240, 170 }, scale = 1.6, svg = clipped(card, {
    card, place(120 - width / 2 * scale, 0, reweigh({ plain(page.behind), subject, plain(page.front) }, 1.15),
      { scale = scale }),
  }) }
end

local scribble = stroke("M120 260L480 20 150 400 600 40 200 520 660 130 300 570 640 300 440 580", "white", 92)

for i, page in ipairs((require "fill_pages")) do
  pack "Pack_ColorPage"
  lineArt { name = "colouring/fill/" .. i - 1, size = { width, height }, lines = uncoloured(framed(page)),
    colours = framed(page) }
  pack "base"
  thumbnail("thumbs/fill/" .. i - 1, page)
end

for i, page in ipairs((require "freehand_pages")) do
  pack "Pack_ColorPage"
  lineArt { name = "colouring/freehand/" .. i - 1, size = { width, height }, lines = uncoloured(framed(page)) }
  pack "base"
  thumbnail("thumbs/freehand/" .. i - 1, page, scribble)
end
