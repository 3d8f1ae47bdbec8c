#pragma once

#include "engine/core/enum.h"

namespace tt {

/// What the supermarket sells. A member's name is also that of its food template and of its price row.
ENUM(GoodsPrefabName, elem_Shuiguo_1, elem_Shuiguo_3, elem_Shuiguo_5, elem_Shuiguo_7, elem_Shuiguo_11, elem_Shuiguo_15,
     elem_Shuiguo_17, elem_Shuiguo_19, elem_Shuiguo_21, elem_Shuiguo_23, elem_Shuiguo_25, elem_Shuiguo_27,
     elem_Shuiguo_33, elem_Shuiguo_35, elem_Shuiguo_37, elem_Shucai_1, elem_Shucai_3, elem_Shucai_11, elem_Shucai_13,
     elem_Shucai_15, elem_Shucai_17, elem_Shucai_19, elem_Shucai_25, elem_Shucai_29, compose_Cai_2, compose_Cai_16,
     compose_Cai_18, compose_Cai_20, compose_Cai_22, compose_Cai_25, compose_Cai_26, compose_Cai_27, compose_Cai_28,
     compose_Cai_29, compose_Cai_31, compose_Cai_32, compose_Cai_35, compose_Cai_37, compose_Cai_38, compose_Cai_39,
     compose_Cai_40, compose_Cai_41, compose_Cai_42, compose_Cai_43, compose_Cai_44, compose_Cai_45, compose_Cai_46,
     compose_Tang_2, compose_Tang_3, compose_Guojiang_3, compose_Guojiang_5, compose_Guojiang_8, compose_Guojiang_10,
     compose_Tiandian_1, compose_Tiandian_2, compose_Tiandian_3, compose_Tiandian_4, compose_Tiandian_5,
     compose_Tiandian_6, compose_Tiandian_7, compose_Tiandian_8, compose_Tiandian_9, compose_Tiandian_10,
     compose_Tiandian_11, compose_Tiandian_13, compose_Tiandian_14, compose_Tiandian_15, compose_Tiandian_16,
     compose_Tiandian_17, compose_Tiandian_18, compose_Tiandian_19, compose_Tiandian_28, compose_Tiandian_29,
     compose_Tiandian_30, compose_Tiandian_31, compose_Tiandian_32, compose_Tiandian_33, compose_Tiandian_34,
     compose_Tiandian_35, compose_Tiandian_36, compose_Tiandian_37, compose_Tiandian_38, compose_Tiandian_39,
     compose_Tiandian_40, compose_Tiandian_41, compose_Tiandian_42, compose_Tiandian_43, compose_Tiandian_44,
     elem_Mianfen_5, compose_Tiandian_20, compose_Tiandian_21, compose_Tiandian_24, compose_Tiandian_25,
     compose_Tiandian_26, compose_Yinliao_6, compose_Yinliao_7, compose_Yinliao_10, compose_Yinliao_14,
     compose_Yinliao_15, compose_Yinliao_16, compose_Lingshi_1, compose_Lingshi_2, compose_Lingshi_4, compose_Lingshi_5,
     compose_Lingshi_6, compose_Lingshi_7, compose_Lingshi_8, compose_Lingshi_9, compose_Lingshi_10, elem_Mianfen_1,
     compose_Cai_47, compose_Cai_48, compose_Cai_49, compose_Cai_50, compose_Lingshi_11, compose_Lingshi_12,
     compose_Lingshi_13, elem_Rou_25, elem_Rou_27, elem_Rou_29, elem_Shucai_31, elem_Shucai_33, elem_Shucai_35,
     elem_Shucai_37, elem_Shuiguo_39, elem_Shuiguo_41, elem_Shuiguo_43, elem_Shuiguo_45, compose_Lingshi_14,
     compose_Lingshi_15, compose_Lingshi_16, compose_Lingshi_17, compose_Lingshi_18, compose_Lingshi_19,
     compose_Lingshi_20, compose_Lingshi_21, compose_Lingshi_22, compose_Guojiang_1);

}  // namespace tt
