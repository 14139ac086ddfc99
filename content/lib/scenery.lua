-- Pieces of backdrops, in canvas coordinates. Whatever stands somewhere is placed by the middle of its foot.

return with(require "scenery.common", require "scenery.outdoors", require "scenery.water", (require "scenery.indoors"))
