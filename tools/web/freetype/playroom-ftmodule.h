/* SPDX-License-Identifier: GPL-3.0-or-later */
/* FreeType's modules in the page: TrueType outlines and color bitmaps (sfnt), drawn by
   the smooth rasterizer, hinted by the auto-hinter where a font has no instructions of
   its own. The other formats' drivers stay out of the download. */
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
