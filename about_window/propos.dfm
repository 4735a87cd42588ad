object ProposForm: TProposForm
  Left = 300
  Top = 250
  BorderStyle = bsDialog
  Caption = ' A propos'
  ClientHeight = 236
  ClientWidth = 401
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PopupMenu = PopupMenu1
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Titlebar1: TTitlebar
    Visible = False
  end
  object PopupMenu1: TPopupMenu
    OnPopup = PopupMenu1Popup
  end
  object Titlebar2: TTitlebar
    Visible = False
  end
end
